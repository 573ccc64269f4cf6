#pragma once
// URL escaping of a text, as the engine's web layer escapes form values: letters, digits and
// "-", "_", ".", "~" stay; a space becomes "+"; every other byte (UTF-8 bytes of non-ASCII
// characters included) becomes "%" and two upper-case hex digits.
#include <string>
#include <string_view>

namespace engine {

std::string EscapeURL(std::string_view text);

}  // namespace engine
