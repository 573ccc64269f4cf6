/*
 * Builds a text object from one JSON content entry, taking an inline string first and otherwise
 * reading a file from the entry's folder. Each failure is reported through the load context and
 * returns an empty list. The static registration object makes the function known under its type
 * name during static initialisation.
 */
#include "platform/core/TextAsset.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/Json.h"
#include "platform/core/Resources.h"

namespace engine {

namespace {

std::vector<std::shared_ptr<Object>> makeText(const JsonValue& entry, AssetLoadContext& ctx) {
    if (entry.has("text")) {
        if (!entry["text"].isString()) {
            ctx.error("\"text\" must be a string");
            return {};
        }
        if (entry.has("file")) ctx.warn("has both \"text\" and \"file\"; \"text\" counts");
        return {std::make_shared<TextAsset>(entry.getString("text"))};
    }
    if (!entry["file"].isString()) {
        ctx.error("a Text entry needs \"text\" (a string) or \"file\" (a file name beside it)");
        return {};
    }
    std::filesystem::path file(entry.getString("file"));
    // The test is on path parts, so "sub/Name.txt" passes while "../Name.txt" and even
    // "sub/../Name.txt" are refused.
    bool inside = !file.empty() && file.is_relative();
    for (const auto& part : file)
        if (part == "..") inside = false;
    if (!inside || ctx.directory().empty()) {
        ctx.error("\"file\" must name a file in the entry's folder, not " + file.string());
        return {};
    }
    // Binary mode keeps line endings and byte counts as they are on disk.
    std::ifstream in(ctx.directory() / file, std::ios::binary);
    if (!in) {
        ctx.error("cannot read " + (ctx.directory() / file).string());
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return {std::make_shared<TextAsset>(bytes.str())};
}

AssetTypeRegistration textType("Text", makeText);

}  // namespace

}  // namespace engine
