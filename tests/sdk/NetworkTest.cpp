/*
 * Checks HTTP requests and one-line TCP exchanges over real loopback sockets: waiting for a peer,
 * limits, certificates and quitting midway. A Peer holds its port from the start but listens only
 * once it is told what to say, and then serves one caller on a thread of its own. The getaddrinfo
 * at the end replaces the system's for the whole program and blocks on one name. It raises
 * lookUpHangs, so that the quitting test knows when a look-up is stuck.
 */
#include "sdk/net/Network.h"

#include "engine/core/Background.h"
#include "support/CloudServer.h"
#include "support/EngineTest.h"
#include "support/ScopedEnvironment.h"

#include <dlfcn.h>

#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace {

using namespace std::chrono_literals;
using namespace sdk::Network;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Atomic because the look-up may run on another thread than the test that waits for this. Nothing
// sets it back.
std::atomic<bool> lookUpHangs = false;

/// With this, only a stop can end an exchange before the test's own time is up.
constexpr Limits Patient{.time = 1h, .bytes = 100};

/// A TCP peer on a free port. It refuses callers until it is told what to say.
class Peer {
public:
    Peer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The address asked for no particular port, so the system chose one, which has to be read
        // back. Bound but not listening, the socket refuses connections.
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~Peer() { close(_socket); }

    /// Sends `answer` to one caller and holds the line until he hangs up.
    void Say(std::string answer) {
        // With MSG_NOSIGNAL, sending to a caller who has already left is an error and not a
        // SIGPIPE that would end the program.
        Greet([answer](int caller) { send(caller, answer.data(), answer.size(), MSG_NOSIGNAL); });
    }

    /// Lets `talk` have one caller, then holds the line until he hangs up.
    void Greet(std::function<void(int caller)> talk) {
        // Done before the thread starts, so a caller can connect as soon as Greet returns, even if
        // accept has not been reached.
        listen(_socket, 1);
        _thread = std::jthread([listener = _socket, talk = std::move(talk)] {
            const int caller = accept(listener, nullptr, nullptr);
            talk(caller);
            // Hanging up first would show the caller an end of the stream, where the time-out
            // tests need silence.
            for (char c = 0; recv(caller, &c, 1, 0) > 0;) {
            }
            close(caller);
        });
    }

    int port = 0;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    // Joined when the peer is destroyed, which therefore waits until its caller has hung up.
    std::jthread _thread;
};

/// What a server says to open TLS, with a certificate that it made and signed itself. It says no more.
std::function<void(int caller)> SelfSignedHandshake() {
    // Shared because std::function needs a callable that can be copied. The returned function
    // keeps the context alive.
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid for an hour from now, so its dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, since the signature covers the fields set above.
    EXPECT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);
    EXPECT_EQ(SSL_CTX_use_certificate(context.get(), certificate.get()), 1);
    EXPECT_EQ(SSL_CTX_use_PrivateKey(context.get(), key.get()), 1);
    return [context](int caller) {
        SSL* session = SSL_new(context.get());
        SSL_set_fd(session, caller);
        SSL_accept(session);
        // SSL_set_fd does not hand over the descriptor, so Greet can still read from it and close
        // it after this.
        SSL_free(session);
    };
}

using NetworkTest = support::EngineTest;

TEST_F(NetworkTest, AnExchangeWaitsForAPeerThatIsStillStarting) {
    Peer peer;
    const auto reply = ExchangeLine("localhost", peer.port, "hello", Patient);
    // Connections are refused during this time, and the exchange must keep trying instead of
    // failing.
    EXPECT_FALSE(RunUntil([&] { return reply.IsDone(); }, 0.2));
    peer.Say("first\nsecond\n");
    EXPECT_EQ(Await(reply), "first");
}

TEST_F(NetworkTest, AnExchangeIsBoundedInTimeAndLength) {
    Peer absent, unfinished, endless;
    unfinished.Say("no end of line");
    endless.Say(std::string(5000, 'x'));
    const auto exchange = [this](const Peer& peer, Limits limits) {
        return [=, this, &peer] { Await(ExchangeLine("127.0.0.1", peer.port, "hello", limits)); };
    };
    EXPECT_THAT(exchange(absent, {200ms, 100}), ThrowsMessage<std::runtime_error>(HasSubstr("Timeout")));
    EXPECT_THAT(exchange(unfinished, {500ms, 100}), ThrowsMessage<std::runtime_error>(HasSubstr("Timeout")));
    // With an hour to spare, only the length can end this one: 5,000 bytes come without a line end
    // and 100 are allowed.
    EXPECT_THAT(exchange(endless, Patient), ThrowsMessage<std::runtime_error>(HasSubstr("longer than 100")));
}

TEST_F(NetworkTest, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    // A proxy set in the environment would otherwise be asked in place of the peer.
    const support::ScopedEnvironment noProxy("no_proxy", "*");
    Peer peer;
    peer.Greet(SelfSignedHandshake());
    EXPECT_THAT([&] { Await(HttpGet(fmt::format("https://127.0.0.1:{}/", peer.port), Patient)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("certificate")));
}

TEST_F(NetworkTest, OnlyHttpIsSpoken) {
    EXPECT_THROW(Await(HttpGet("file:///etc/hostname", Patient)), std::runtime_error);
}

TEST_F(NetworkTest, QuittingWaitsForNoServerPeerOrNameLookUp) {
    support::CloudServer server;
    const support::ScopedEnvironment noProxy("no_proxy", "*");
    server.fault = support::CloudServer::Fault::Hangs;
    Peer silent;
    silent.Say("");
    HttpGet(server.Url() + "/o/file", Patient).Forget();
    HttpGet("http://hanging.invalid/", Patient).Forget();
    ExchangeLine("127.0.0.1", silent.port, "hello", Patient).Forget();
    // Quitting proves something only once the look-up is stuck and the server holds a request.
    EXPECT_TRUE(RunUntil([&] { return lookUpHangs && !server.TakeRequests().empty(); }));

    // Each of the three has an hour left, so waiting for any of them would be plain to see.
    Restart();

    EXPECT_TRUE(lookUpHangs);
    EXPECT_FALSE(engine::HasBackgroundWork());
}

} // namespace

/// Stands in front of the system's resolver in this program, to play a name server that never answers.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    // A loop, so that a look-up which has slept its hour goes back to sleep and never returns.
    while (name && std::string_view(name) == "hanging.invalid") {
        lookUpHangs = true;
        std::this_thread::sleep_for(1h);
    }
    // RTLD_NEXT finds the definition after this one, the system's own. Calling it by name would
    // end up here again.
    return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints,
                                                                                     found);
}
