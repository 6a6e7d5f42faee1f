/*
 * Serves files from memory over HTTP on loopback and can be told to answer badly. Requests are
 * handled on the server's threads while the test calls Put and TakeRequests, so a mutex guards the
 * files and the request list, and the fault and the stop flag are atomic. The endless faults watch
 * the stop flag, which Stop therefore raises before it joins.
 */
#pragma once

#include "sdk/Encoding.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace support {

/// A bucket on a real HTTP server on loopback, which can misbehave.
class CloudServer {
public:
    enum class Fault { None, Hangs, Drips, NotFound, ServerError, Garbage, Floods };

    CloudServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        _server.Get("/o/(.*)", [this](const auto& request, auto& response) { Answer(request, response); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Callers may connect or call Stop as soon as the constructor returns, so it waits until
        // the server runs.
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~CloudServer() { Stop(); }

    /// From now on the server is down.
    void Stop() {
        // Only the first call goes on, so the destructor may follow an explicit Stop without
        // joining the thread twice.
        if (_stopped.exchange(true))
            return;
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _port); }

    void Put(const std::string& path, std::string bytes) {
        const std::scoped_lock lock(_mutex);
        _files[path] = std::move(bytes);
    }

    /// What was asked for since the last call, as it stood in the request lines.
    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

    std::atomic<Fault> fault = Fault::None;

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        // Noted before any fault applies, so a test can see that a request has arrived even if it
        // is never answered.
        _requests.push_back(request.target);
        const auto file = _files.find(request.matches[1]);
        if (fault != Fault::None) {
            // A hanging answer would otherwise keep the mutex until Stop, and Put and TakeRequests
            // would block with it.
            lock.unlock();
            Misbehave(response);
        } else if (file == _files.end()) {
            response.status = 404;
        } else if (request.get_param_value("alt") == "media") {
            response.body = file->second;
        } else {
            // Without alt=media the caller gets the file's description, whose hash always matches
            // the bytes stored now.
            response.body = fmt::format(R"({{"md5Hash":"{}"}})", sdk::ToBase64(sdk::Md5(file->second)));
        }
    }

    void Misbehave(httplib::Response& response) {
        switch (fault.load()) {
        case Fault::Hangs:
            while (!_stopped)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            break;
        case Fault::Drips:
            // One byte every 50 ms, about 20 a second: the connection stays lively but the answer
            // never ends.
            return SendForEver(response, 1, std::chrono::milliseconds(50));
        case Fault::Floods:
            return SendForEver(response, 1 << 16, {});
        case Fault::Garbage:
            response.body = "<html>\xff\xfe{";
            break;
        default:
            response.status = fault == Fault::NotFound ? 404 : 500;
        }
    }

    void SendForEver(httplib::Response& response, std::size_t bytes, std::chrono::milliseconds pause) {
        // Captured by value, as the provider is called after this function has returned. It gives
        // up when the server stops or the caller is gone.
        response.set_chunked_content_provider("text/plain", [=, this](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(pause);
            return !_stopped && sink.write(std::string(bytes, ' ').data(), bytes);
        });
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopped = false;
    std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::vector<std::string> _requests;
};

} // namespace support
