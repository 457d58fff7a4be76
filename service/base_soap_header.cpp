/*
 * Gathers one call's account, device and user values in a JSON document and turns it into the
 * encrypted text the SOAP record points to. The constructor fills the common members and the
 * setters add or replace others. Setters must run before attachHeader, which calls buildHeaderText
 * and so fixes the text sent.
 */
#include "service/base_soap_header.h"

#include "service/aes.h"
#include "service/device_id.h"
#include "service/json_read.h"
#include "service/login_user.h"
#include "service/secret_text.h"
#include "service/settings.h"

BaseSoapHeader::BaseSoapHeader() : SOAP_ENV__Header(), m_doc(Json::objectValue)
{
    ns1__header = nullptr;
    const Settings &settings = Settings::current();
    AES aes;
    m_doc["BZ"] = service::deviceIdentifier();
    std::string name = aes.decrypt(settings.accountNameEnc());
    std::string password = aes.decrypt(settings.accountPasswordEnc());
    m_doc["Name"] = name;
    m_doc["PassWord"] = password;
    // The document holds its own copies by now, so wiping these locals leaves it intact.
    service::wipeSecret(name);
    service::wipeSecret(password);
    m_doc["RequestIP"] = "";
    m_doc["LoginUser"] = service::currentLoginUser();
}

BaseSoapHeader::~BaseSoapHeader()
{
    service::wipeSecret(m_plainText);
    if (m_doc.isObject() && m_doc.isMember("PassWord")) {
        // getString yields the value's own buffer, so the password is overwritten in place before
        // m_doc frees it.
        Json::Value &p = m_doc["PassWord"];
        const char *begin = nullptr;
        const char *end = nullptr;
        if (p.isString() && p.getString(&begin, &end) && end > begin)
            service::wipeBytes(const_cast<char *>(begin), static_cast<std::size_t>(end - begin));
    }
}

void BaseSoapHeader::setFzjg(const char *text)
{
    // Null is stored as "", so the member exists either way.
    m_doc["Fzjg"] = text ? text : "";
}

void BaseSoapHeader::setLoginUser(const char *text)
{
    m_doc["LoginUser"] = text ? text : "";
}

void BaseSoapHeader::setGnid(const std::string &text)
{
    m_doc["Gnid"] = text;
}

void BaseSoapHeader::setSjhm(const std::string &text)
{
    m_doc["Sjhm"] = text;
}

void BaseSoapHeader::setVerificationCode(const std::string &text)
{
    m_doc["VerificationCode"] = text;
}

std::string BaseSoapHeader::buildHeaderText()
{
    // Wiped first, as the assignment may release the old buffer with the password still in it.
    service::wipeSecret(m_plainText);
    m_plainText = service::jsonread::writeCompact(m_doc);
    AES aes;
    m_headerText = aes.encrypt(m_plainText);
    // Taken anew at each build, since assigning m_headerText may move its buffer.
    ns1__header = &m_headerText[0];
    return m_headerText;
}

SmsHeader::SmsHeader() = default;
SmsHeader::~SmsHeader() = default;
