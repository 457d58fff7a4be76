#pragma once
// The encrypted JSON SOAP header of one call.

#include "soapStub.h" // SOAP_ENV__Header

#include <json/value.h>

#include <string>

// The header record of a call: its text member ns1__header (from SOAP_ENV__Header) is the header
// document written compactly and encrypted. A header lives on the caller's stack for one call,
// outlives the operation it is attached to, and is detached when the operation returns.
class BaseSoapHeader : public SOAP_ENV__Header
{
public:
    // Document with "BZ" (device identifier), "Name" and "PassWord" (the service account,
    // decrypted from the settings), "RequestIP" "" and "LoginUser" (the logged-in user's YHDH, ""
    // before any login). Header text and plain text are empty.
    BaseSoapHeader();
    virtual ~BaseSoapHeader();
    BaseSoapHeader(const BaseSoapHeader &) = delete;
    BaseSoapHeader &operator=(const BaseSoapHeader &) = delete;

    // Each sets its member to text, replacing an earlier value.
    void setFzjg(const char *text);
    void setLoginUser(const char *text);
    void setGnid(const std::string &text);
    void setSjhm(const std::string &text);
    void setVerificationCode(const std::string &text);

    // Writes the document compactly (keys in byte order, raw UTF-8, final line feed), keeps it as
    // the plain text, encrypts it with a fresh AES, stores the Base64 as the header text (which
    // ns1__header then points to) and returns a copy. Building twice gives the same text.
    std::string buildHeaderText();

    // The header text as last built ("" before the first build).
    const std::string &headerText() const { return m_headerText; }

protected:
    // The header document; an object once the constructor has run.
    Json::Value m_doc;
    // The document as last written, before encryption. It holds the account password: it stays
    // in memory only, is never printed, and is wiped when the header is destroyed.
    std::string m_plainText;

private:
    std::string m_headerText;
};

// The header of SMS-code requests and SMS-confirmed applications ("Gnid", "Sjhm",
// "VerificationCode" set by the caller). Constructed and filled like BaseSoapHeader.
class SmsHeader : public BaseSoapHeader
{
public:
    SmsHeader();
    ~SmsHeader() override;
};
