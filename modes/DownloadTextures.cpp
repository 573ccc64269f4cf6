/*
 * Fetches pictures over the web, or loads them from the resources, and puts them on a renderer and
 * a UI image. Start and the outside branch of setPicture each start the download sequence, which
 * waits for the reply, decodes it and hands the finished texture to show. The component holds the
 * downloaded texture and sprite until the next successful download replaces them.
 */
#include "modes/DownloadTextures.h"

#include "platform/base/Log.h"
#include "platform/base/UrlEscape.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"
#include "platform/web/WebRequest.h"

namespace modes {

namespace {

// The address as a log line shows it: no user part, no query, no fragment.
std::string forLog(const std::string& url) {
    // With neither "?" nor "#" present, the search gives npos and substr takes the whole address.
    std::string shown = url.substr(0, url.find_first_of("?#"));
    const size_t host = shown.find("://");
    if (host != std::string::npos) {
        const size_t end = shown.find('/', host + 3);
        // The backward search begins at the first "/" after the host, so an "@" in the path is not
        // taken for the end of a user part.
        const size_t at = shown.rfind('@', end == std::string::npos ? shown.size() : end);
        if (at != std::string::npos && at > host) shown.erase(host + 3, at - host - 2);
    }
    return shown;
}

// A picture's name as a path under the server's address: each part escaped ("a b" as "a%20b"),
// "/" kept between parts. Empty when a part is empty, "." or "..", which would leave the
// server's folder.
std::string pathOf(const std::string& name) {
    std::string path;
    size_t begin = 0;
    for (;;) {
        const size_t end = name.find('/', begin);
        const std::string part = name.substr(begin, end == std::string::npos ? end : end - begin);
        // An empty name, a doubled "/" as in "a//b" and a leading or trailing "/" all give an
        // empty part and end here.
        if (part.empty() || part == "." || part == "..") return {};
        std::string escaped = engine::EscapeURL(part);
        // The replacement holds no "+", so searching again from the same index moves on and the
        // loop ends.
        for (size_t i = 0; (i = escaped.find('+', i)) != std::string::npos;)
            escaped.replace(i, 1, "%20");
        path += escaped;
        if (end == std::string::npos) return path;
        path += '/';
        begin = end + 1;
    }
}

}  // namespace

void DownloadTextures::Start() {
    if (MY_URL.empty()) {
        engine::Log::Info("DownloadTextures: no image address is set.");
        return;
    }
    startSequence(download(MY_URL), "download");
}

void DownloadTextures::setPicture(std::string picturePathAndName, bool isExternal) {
    if (isExternal) {
        engine::Log::Info("Loading from outside");
        const std::string path = pathOf(picturePathAndName);
        // An empty path is how pathOf reports a refused name, so no request is sent for one.
        if (ImageServerURL.empty() || path.empty()) {
            engine::Log::Warning("DownloadTextures: no picture \"" + picturePathAndName +
                                 "\" on the test image server (a name of plain parts, and the "
                                 "server's address set, are needed).");
            return;
        }
        startSequence(download(ImageServerURL + path + ".jpg"), "download");
        return;
    }
    engine::Log::Info("Loading from inside");
    auto* sprite = engine::Resources::Load<engine::Sprite>(picturePathAndName);
    if (!sprite) {
        engine::Log::Warning("DownloadTextures: no sprite at \"" + picturePathAndName + "\".");
        return;
    }
    // Reached only after a successful load, so a missing resource keeps the previous picture.
    mySprite = sprite;
    if (TestImage) TestImage->setSprite(sprite);
}

// The address is taken by value because the sequence runs on after the call that started it has
// returned.
engine::Sequence DownloadTextures::download(std::string url) {
    auto texture = std::make_shared<engine::Texture>("DownloadedImage", 1, 1);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->send();
    // The raw pointer stays valid through the wait, since the sequence itself holds request.
    engine::WebRequest* raw = request.get();
    co_await engine::WaitUntil{[raw] { return raw->isDone(); }};

    const std::string failed = "DownloadTextures: no image from " + forLog(url) + ": ";
    if (request->isNetworkError()) {
        engine::Log::Warning(failed + request->error());
        co_return;
    }
    if (request->isHttpError()) {
        engine::Log::Warning(failed + "HTTP " + std::to_string(request->responseCode()));
        co_return;
    }
    std::string why;
    auto image = engine::ImageConversion::Decode(request->downloadText(), &why);
    if (!image) {
        engine::Log::Warning(failed + why);
        co_return;
    }
    engine::ImageConversion::Apply(*texture, *image);
    show(std::move(texture));
}

void DownloadTextures::show(std::shared_ptr<engine::Texture> texture) {
    texture_ = std::move(texture);
    if (Test)
        if (engine::Material* material = Test->material()) material->setMainTexture(texture_.get());
    // The new sprite is built on the raw pointer of the texture just stored, so texture_ must be
    // set first.
    sprite_ = std::make_shared<engine::Sprite>("DownloadedImage", texture_.get());
    mySprite = sprite_.get();
    if (TestImage) TestImage->setSprite(sprite_.get());
}

void DownloadTextures::Reflect(engine::ClassBuilder<DownloadTextures>& c) {
    c.field("MY_URL", &DownloadTextures::MY_URL)
        .field("ImageServerURL", &DownloadTextures::ImageServerURL)
        .field("TestImage", &DownloadTextures::TestImage)
        .field("mySprite", &DownloadTextures::mySprite)
        .field("Test", &DownloadTextures::Test);
}

ENGINE_REGISTER(DownloadTextures);

}  // namespace modes
