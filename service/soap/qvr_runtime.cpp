/*
 * Caches namespace tables and default SOAPAction texts for the whole process, writes text elements
 * that keep their line feeds, and runs a replaceable hook on proxy contexts. The action lookup
 * reads the table the context carries, so that table has to be installed before an action is asked
 * for. Both caches share one mutex and only grow; the hook is an atomic pointer and takes no lock.
 */
#include "qvr_runtime.h"

#include "soapH.h"

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

// The runtime library refers to a global table named "namespaces"; it is only a fallback, since
// every context installs the table made from the settings.
#include "BasicHttpBinding_USCOREIqvrOutService.nsmap"

namespace {

// Rows 5 and 6 point into the two strings of the same object, so a filled table must not be copied
// or moved; the cache holds pointers for that reason.
struct OwnedTable
{
    std::string service;
    std::string tooling;
    struct Namespace rows[8];
};

// Never destroyed, so it can still be locked while static objects are torn down at exit.
std::mutex &internMutex()
{
    static std::mutex *m = new std::mutex;
    return *m;
}

} // namespace

const struct Namespace *qvr_namespace_table(const char *serviceNamespace, const char *toolingNamespace)
{
    // Tables are handed to contexts that may outlive any caller, so they are never freed.
    static auto *tables = new std::map<std::pair<std::string, std::string>, OwnedTable *>;
    std::lock_guard<std::mutex> lock(internMutex());
    const auto key = std::make_pair(
        std::string(serviceNamespace ? serviceNamespace : ""), std::string(toolingNamespace ? toolingNamespace : ""));
    auto it = tables->find(key);
    if (it != tables->end())
        return it->second->rows;
    auto *t = new OwnedTable;
    t->service = key.first;
    t->tooling = key.second;
    t->rows[0] = {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", nullptr, nullptr};
    t->rows[1] = {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", nullptr, nullptr};
    t->rows[2]
        = {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", nullptr};
    t->rows[3] = {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr};
    t->rows[4] = {"ns3", "http://schemas.microsoft.com/2003/10/Serialization/", nullptr, nullptr};
    t->rows[5] = {"ns4", t->tooling.c_str(), nullptr, nullptr};
    t->rows[6] = {"ns1", t->service.c_str(), nullptr, nullptr};
    // The null id ends the table; the loop in qvr_default_action stops on it.
    t->rows[7] = {nullptr, nullptr, nullptr, nullptr};
    tables->emplace(key, t);
    return t->rows;
}

const char *qvr_default_action(struct soap *soap, const char *suffix)
{
    std::string action;
    if (soap && soap->namespaces) {
        for (const struct Namespace *row = soap->namespaces; row->id; ++row) {
            if (std::strcmp(row->id, "ns1") == 0) {
                action = row->ns ? row->ns : "";
                break;
            }
        }
    }
    action += suffix ? suffix : "";
    // Interned: the proxy keeps the pointer for the whole call, and there are only a few actions.
    static auto *actions = new std::set<std::string>;
    std::lock_guard<std::mutex> lock(internMutex());
    // A set never relocates its elements, so this pointer survives later inserts, and a repeated
    // action gives back the text already stored.
    return actions->insert(std::move(action)).first->c_str();
}

// Splits the text at line feeds: "a\n\nb" goes out as a, &#xA;, &#xA;, b, and an empty text as an
// element without content.
int qvr_out_string_lf(struct soap *soap, const char *tag, int id, char *const *a, const char *type)
{
    if (!*a)
        return soap_element_null(soap, tag, id, type);
    if (soap_element_begin_out(soap, tag, id, type))
        return soap->error;
    const char *start = *a;
    for (const char *p = *a;; ++p) {
        if (*p != '\n' && *p != '\0')
            continue;
        if (p > start) {
            const std::string segment(start, p);
            if (soap_string_out(soap, segment.c_str(), 0))
                return soap->error;
        }
        if (*p == '\0')
            break;
        // Sent raw, since soap_string_out would escape the ampersand.
        if (soap_send_raw(soap, "&#xA;", 5))
            return soap->error;
        start = p + 1;
    }
    return soap_element_end_out(soap, tag);
}

namespace {

std::atomic<void (*)(struct soap *)> g_proxyPreparer {nullptr};

} // namespace

void qvr_prepare_proxy(struct soap *soap)
{
    // Loaded once, so the pointer tested is the one called even if another thread replaces it
    // meanwhile.
    if (auto prepare = g_proxyPreparer.load(std::memory_order_acquire))
        prepare(soap);
}

void qvr_set_proxy_preparer(void (*prepare)(struct soap *soap))
{
    g_proxyPreparer.store(prepare, std::memory_order_release);
}
