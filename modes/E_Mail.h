#pragma once
// The support mail button: opens a mail to the support address with the subject
// "Support: MMA" and a one-line greeting, both escaped for the address.
#include <string>

#include "platform/core/Component.h"

namespace modes {

class E_Mail : public engine::Behaviour {
  public:
    // Editor values.
    std::string SupportAddress = "support@tarnwell.example";
    std::string Subject = "Support: MMA";
    std::string Body = "你好，Tarnwell 团队：";

    void SendEmail();
    // URL-escapes the text and sends spaces as "%20", never as "+".
    static std::string MyEscapeURL(const std::string& url);

    static void Reflect(engine::ClassBuilder<E_Mail>& c);
};

}  // namespace modes
