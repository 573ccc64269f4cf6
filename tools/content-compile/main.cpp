// Writes the compiled form of a content entry (platform/core/CompiledContent.h) from its JSON:
//   mma-content-compile SOURCE.json OUTPUT.bin
// The entry is built as the game builds it; the output holds the built form with the size and
// hash of the JSON. An entry whose building reports a problem (or of a type without a compiled
// form) gets a file that sends the loader to the JSON, so the game reports the problem as it
// reads it. Exits 1 when the source cannot be read or the output cannot be written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/core/CompiledContent.h"

namespace {

std::string compile(const std::string& source, const std::string& label) {
    std::string error;
    engine::JsonValue json = engine::JsonValue::parse(source, &error);
    if (!error.empty()) {
        std::cerr << label << ": not JSON (" << error << "); it stays JSON\n";
        return {};
    }
    const std::string type = json.getString("type");
    if (type != "AnimatorController") {
        std::cerr << label << ": no compiled form for content type \"" << type
                  << "\"; it stays JSON\n";
        return {};
    }
    engine::LogCapture log;
    auto controller = engine::AnimatorController::FromJson(json);
    if (!log.entries().empty()) {
        for (const engine::LogEntry& e : log.entries()) std::cerr << label << ": " << e.message << "\n";
        std::cerr << label << ": content problems; it stays JSON\n";
        return {};
    }
    try {
        return controller->ToBinary();
    } catch (const std::exception& e) {
        std::cerr << label << ": " << e.what() << "\n";
        return {};
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mma-content-compile SOURCE.json OUTPUT.bin\n";
        return 2;
    }
    const std::filesystem::path in = argv[1], out = argv[2];
    std::ifstream file(in, std::ios::binary);
    if (!file) {
        std::cerr << "mma-content-compile: cannot read " << in << "\n";
        return 1;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string source = buffer.str();
    const std::string payload = compile(source, in.filename().string());
    const std::string type = payload.empty() ? std::string() : std::string("AnimatorController");

    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    const std::filesystem::path temporary = out.string() + ".tmp";
    {
        std::ofstream o(temporary, std::ios::binary | std::ios::trunc);
        const std::string bytes = engine::CompiledContent::encodeFile(
            type, source, engine::CompiledContent::modificationTime(in), payload);
        o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!o) {
            std::cerr << "mma-content-compile: cannot write " << temporary << "\n";
            return 1;
        }
    }
    std::filesystem::rename(temporary, out, ec);
    if (ec) {
        std::cerr << "mma-content-compile: cannot write " << out << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
