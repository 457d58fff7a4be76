#pragma once
// Run-time pieces of the generated SOAP code that depend on the deployment: the namespace table,
// the default SOAPAction of each operation and the preparation of every proxy context.

struct soap;
struct Namespace;

// Returns the namespace table SOAP-ENV, SOAP-ENC, xsi, xsd, ns3, ns4, ns1 with the given tooling
// (ns4) and service (ns1) URIs. SOAP-ENV and SOAP-ENC accept only SOAP 1.1 in replies; xsi and xsd
// accept the schema namespaces of any year. The table lives until the process ends and is shared
// by every context that installs it; equal arguments give the same table.
const struct Namespace *qvr_namespace_table(const char *serviceNamespace, const char *toolingNamespace);

// Returns the ns1 URI of the context's namespace table followed by suffix (for example
// "IqvrOutService/QueryData"). The text lives until the process ends.
const char *qvr_default_action(struct soap *soap, const char *suffix);

// Writes a char* element like the generated writer, but with a line feed in the content written as
// the character reference "&#xA;". An absent text writes nothing.
int qvr_out_string_lf(struct soap *soap, const char *tag, int id, char *const *a, const char *type);

// Called by the generated proxy at the end of its initialise operation, so that constructing a
// proxy and its reset() give the same context. Runs the preparer installed last (nothing before
// one is installed).
void qvr_prepare_proxy(struct soap *soap);

// Installs the function qvr_prepare_proxy runs; any thread may call it.
void qvr_set_proxy_preparer(void (*prepare)(struct soap *soap));
