/*
 * Builds a mailto address from the component's texts and hands it to the platform to open. Subject
 * and body pass through MyEscapeURL, as a raw "&" or space in them would break the address apart.
 */
#include "modes/E_Mail.h"

#include "platform/base/UrlEscape.h"
#include "platform/core/Fields.h"
#include "platform/device/OpenURL.h"

namespace modes {

void E_Mail::SendEmail() {
    engine::Application::OpenURL("mailto:" + SupportAddress + "?subject=" + MyEscapeURL(Subject) +
                                 "&body=" + MyEscapeURL(Body));
}

std::string E_Mail::MyEscapeURL(const std::string& url) {
    // A "+" of the text itself is escaped first ("%2B"), so every "+" left is a space.
    std::string escaped = engine::EscapeURL(url);
    // For example "a b+c" is escaped to "a+b%2Bc" and leaves here as "a%20b%2Bc".
    std::string out;
    out.reserve(escaped.size());
    for (char ch : escaped) {
        if (ch == '+')
            out += "%20";
        else
            out += ch;
    }
    return out;
}

void E_Mail::Reflect(engine::ClassBuilder<E_Mail>& c) {
    c.method("SendEmail", &E_Mail::SendEmail);
    c.field("SupportAddress", &E_Mail::SupportAddress)
        .field("Subject", &E_Mail::Subject)
        .field("Body", &E_Mail::Body);
}

ENGINE_REGISTER(E_Mail);

}  // namespace modes
