/*
 * Runs each exchange on a background thread with a libcurl connection of its own, either an HTTP
 * GET or one line each way over plain TCP. Both are driven through `Perform` and pause only in
 * `Wait`, which is where the deadline and the two stop requests are enforced. Failures are thrown
 * as `std::runtime_error` and leave through the task. A `Connection` serves one exchange, since
 * its deadline and its received bytes are never reset.
 */
#include "sdk/net/Network.h"

#include "engine/core/Background.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

namespace sdk::Network {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds RetryPause{50};

[[noreturn]] void FailAsTooLong(const Limits& limits) {
    throw std::runtime_error(fmt::format("The answer is longer than {} bytes", limits.bytes));
}

void Check(CURLcode code) {
    if (code != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(code));
}

/// One connection, on a worker thread. Every wait ends at the time limit, or as soon as a stop is asked.
class Connection {
public:
    Connection(const std::string& url, Limits limits, std::stop_token quit, std::stop_token cancel = {})
        : _limits(limits), _quit(std::move(quit)), _cancel(std::move(cancel)) {
        // A local static is initialized once even if several workers arrive together. The result
        // is kept, so a failed start makes every later connection throw as well.
        static const CURLcode libraryStart = curl_global_init(CURL_GLOBAL_DEFAULT);
        Check(libraryStart);
        _multi.reset(curl_multi_init());
        _easy.reset(curl_easy_init());
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its timeouts, which does not go together with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // leaves a hanging name look-up behind instead of waiting for it
    }

    HttpResponse Get() {
        Set(CURLOPT_WRITEFUNCTION, &Connection::OnBytes);
        Set(CURLOPT_WRITEDATA, this);
        const CURLcode outcome = Perform();
        // `OnBytes` refuses bytes only when the limit is passed, so this code is given its own
        // message before the general check. An HTTP error status is no failure here: it is
        // returned for the caller to judge.
        if (outcome == CURLE_WRITE_ERROR)
            FailAsTooLong(_limits);
        Check(outcome);
        long status = 0;
        Check(curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status));
        return {status, std::move(_received)};
    }

    std::string Exchange(const std::string& line) {
        Set(CURLOPT_CONNECT_ONLY, 1L);
        // An empty proxy also overrides one set in the environment, so the connection goes
        // straight to the peer.
        Set(CURLOPT_PROXY, "");
        CURLcode outcome = Perform();
        // Only a refused or failed connection is tried again; any other outcome goes to `Check`.
        // The handle must leave the multi handle before `Perform` can add it again. The loop has
        // no count of its own: `Wait` ends it by throwing when time is up.
        for (; outcome == CURLE_COULDNT_CONNECT; outcome = Perform()) {
            curl_multi_remove_handle(_multi.get(), _easy.get());
            Wait(nullptr, RetryPause);
        }
        Check(outcome);
        Send(line + '\n');
        return ReceiveLine();
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        Check(curl_easy_setopt(_easy.get(), option, value));
    }

    // Returning less than `count` makes libcurl break off the transfer with `CURLE_WRITE_ERROR`.
    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* connection) {
        return static_cast<Connection*>(connection)->Keep({bytes, count}) ? count : 0;
    }

    // The limit itself is allowed: with 10 bytes permitted, 10 pass and 11 fail.
    bool Keep(std::string_view bytes) {
        _received += bytes;
        return _received.size() <= _limits.bytes;
    }

    // Works first and waits after, so a transfer that is already done returns without a pause.
    // There is one transfer in the multi handle, so any message is about it. The handle is still
    // added on return.
    CURLcode Perform() {
        curl_multi_add_handle(_multi.get(), _easy.get());
        for (int count = 0;; Wait()) {
            if (const CURLMcode code = curl_multi_perform(_multi.get(), &count); code != CURLM_OK)
                throw std::runtime_error(curl_multi_strerror(code));
            if (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count))
                return done->data.result;
        }
    }

    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            std::size_t count = 0;
            // libcurl may take only part of the bytes, so just those it took are removed and the
            // rest is offered again.
            if (Succeeded(curl_easy_send(_easy.get(), bytes.data(), bytes.size(), &count), CURL_WAIT_POLLOUT))
                bytes.remove_prefix(count);
        }
    }

    std::string ReceiveLine() {
        std::array<char, 1024> buffer;
        while (_received.find('\n') == std::string::npos) {
            std::size_t count = 0;
            if (!Succeeded(curl_easy_recv(_easy.get(), buffer.data(), buffer.size(), &count),
                           CURL_WAIT_POLLIN))
                continue;
            // Zero bytes mean that the peer closed the connection. What came before then counts as
            // the line even without a line break, and may be empty.
            if (count == 0)
                break;
            if (!Keep({buffer.data(), count}))
                FailAsTooLong(_limits);
        }
        // Anything after the first line break is dropped: "ok\nmore" gives "ok". If there is none,
        // `find` gives `npos` and the whole text is returned.
        return _received.substr(0, _received.find('\n'));
    }

    /// If the socket was not ready, waits for `event` and answers false.
    bool Succeeded(CURLcode code, short event) {
        if (code != CURLE_AGAIN) {
            Check(code);
            return true;
        }
        curl_waitfd socket{.events = event};
        Check(curl_easy_getinfo(_easy.get(), CURLINFO_ACTIVESOCKET, &socket.fd));
        Wait(&socket);
        return false;
    }

    void Wait(curl_waitfd* socket = nullptr, milliseconds longest = milliseconds::max()) {
        // The callbacks are in place before the poll. If a stop was asked earlier, they run as
        // they are constructed, and the wake-up makes the coming poll return at once.
        const auto wake = [this] { curl_multi_wakeup(_multi.get()); };
        const std::stop_callback onQuit(_quit, wake);
        const std::stop_callback onCancel(_cancel, wake);
        // Rounded up, so that 0.4 ms left is a wait of 1 ms and not yet a timeout.
        const auto left = std::chrono::ceil<milliseconds>(_deadline - Clock::now());
        if (left.count() <= 0)
            Check(CURLE_OPERATION_TIMEDOUT);
        curl_multi_poll(_multi.get(), socket, socket ? 1 : 0,
                        static_cast<int>(std::min(left, longest).count()), nullptr);
        if (_quit.stop_requested() || _cancel.stop_requested())
            throw std::runtime_error("Cancelled");
    }

    Limits _limits;
    // Set once, when the worker builds the connection, so retries, sending and receiving all draw
    // on the same time. It reads `_limits`, which must stay declared above it.
    Clock::time_point _deadline = Clock::now() + _limits.time;
    std::stop_token _quit;
    std::stop_token _cancel;
    std::string _received;
    // Members are destroyed in reverse order, so the easy handle is cleaned up before the multi
    // handle that it was added to.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{nullptr, &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, &curl_easy_cleanup};
};

} // namespace

// Two stops can end the request: `quit`, handed in by the background runner, and the caller's
// `cancel`. The closure owns the address, since it may run after this function has returned.
engine::Task<HttpResponse> HttpGet(std::string url, Limits limits, std::stop_token cancel) {
    return engine::RunInBackground([url = std::move(url), limits, cancel](std::stop_token quit) {
        return Connection(url, limits, std::move(quit), cancel).Get();
    });
}

engine::Task<std::string> ExchangeLine(const std::string& host, int port, std::string line, Limits limits) {
    // The address only says where to connect; no HTTP is spoken.
    return engine::RunInBackground(
        [url = fmt::format("http://{}:{}", host, port), line = std::move(line),
         limits](std::stop_token quit) { return Connection(url, limits, std::move(quit)).Exchange(line); });
}

} // namespace sdk::Network
