/*
 * Gives the cloud services their files from a local folder, from an HTTP(S) server or not at all,
 * behind one interface. `UseCloud` has `OpenBucket` choose by the form of the address and then
 * replaces the bucket in use. All kinds report failure by an exception out of the task, and a
 * missing file has a type of its own, so that callers can treat it as an answer and not as a
 * breakdown.
 */
#include "sdk/cloud/Bucket.h"

#include "engine/core/Wait.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"
#include "sdk/Encoding.h"
#include "sdk/Service.h"
#include "sdk/net/Network.h"

#include <nlohmann/json.hpp>

namespace sdk {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Answers on the next frame and without a thread, so that runs repeat exactly.
class FolderBucket final : public IBucket {
public:
    explicit FolderBucket(std::filesystem::path folder) : _folder(std::move(folder)) {}

    Task<std::string> GetMd5(std::string path) override {
        co_await NextFrame();
        // The digest is turned into Base64 to have the same form as the "md5Hash" text that
        // `HttpBucket` reads from a server.
        co_return ToBase64(Md5(Require(ReadFile(_folder / path))));
    }

    Task<std::string> Download(std::string path, std::size_t maxBytes, std::stop_token) override {
        co_await NextFrame();
        co_return Require(ReadFile(_folder / path, maxBytes));
    }

private:
    static std::string Require(std::optional<std::string> bytes) {
        return bytes ? std::move(*bytes) : throw NoSuchFile();
    }

    std::filesystem::path _folder;
};

class HttpBucket final : public IBucket {
public:
    explicit HttpBucket(const std::string& url) : _url(url.substr(0, url.find_last_not_of('/') + 1)) {}

    Task<std::string> GetMd5(std::string path) override {
        // Without "?alt=media" the server describes the file instead of sending it. The empty stop
        // token never asks for a stop, so only the limits or quitting can end this early.
        const std::string metadata = co_await Request(UrlOf(path), MetadataLimits, {});
        co_return nlohmann::json::parse(metadata).at("md5Hash").get<std::string>();
    }

    Task<std::string> Download(std::string path, std::size_t maxBytes, std::stop_token cancel) override {
        return Request(UrlOf(path) + "?alt=media", {DownloadTime, maxBytes}, std::move(cancel));
    }

private:
    static constexpr Network::Limits MetadataLimits{.time = 3s, .bytes = 64 << 10};
    /// For a download that its caller never cancels.
    static constexpr auto DownloadTime = 10s;

    std::string UrlOf(const std::string& path) const { return _url + "/o/" + PercentEncode(path); }

    // Static, with its parameters by value, so that the coroutine owns what it needs while it
    // waits, even if the bucket is replaced meanwhile.
    static Task<std::string> Request(std::string url, Network::Limits limits, std::stop_token cancel) {
        Network::HttpResponse response = co_await Network::HttpGet(url, limits, cancel);
        if (response.status == 404)
            throw NoSuchFile();
        // Redirects are not followed, so they end here too, as does any other status but 200.
        if (response.status != 200)
            throw std::runtime_error(fmt::format("The server answered with status {}", response.status));
        co_return std::move(response.body);
    }

    std::string _url;
};

class NoBucket final : public IBucket {
public:
    Task<bool> CheckDependencies() override { co_return false; }
    Task<std::string> GetMd5(std::string) override { return Refuse(); }
    Task<std::string> Download(std::string, std::size_t, std::stop_token) override { return Refuse(); }

private:
    // Waits a frame before it throws, so that the failure comes as late as a real bucket's answer
    // would.
    static Task<std::string> Refuse() {
        co_await NextFrame();
        throw std::runtime_error("The cloud is off");
    }
};

std::shared_ptr<IBucket> OpenBucket(const std::string& where) {
    if (where == "off")
        return std::make_shared<NoBucket>();
    if (where.starts_with("http://") || where.starts_with("https://"))
        return std::make_shared<HttpBucket>(where);
    if (where.find("://") != where.npos)
        throw std::invalid_argument("The cloud's address must begin with http:// or https://");
    if (std::error_code ignored; !std::filesystem::is_directory(where, ignored))
        Log::Warning("There is no cloud folder {}", where);
    return std::make_shared<FolderBucket>(where);
}

} // namespace

std::shared_ptr<IBucket> IBucket::MakeDefault() {
    return std::make_shared<FolderBucket>(Resources::AssetDir());
}

// The new bucket is made before the old one is replaced, so an address that is refused leaves the
// current bucket in place.
void UseCloud(const std::string& where) {
    if (!where.empty())
        Replace<IBucket>(OpenBucket(where));
}

} // namespace sdk
