// Service definition of the traffic-police web service, read by soapcpp2 at build time.
//
// One soapcpp2 run turns this file into the client proxy
// BasicHttpBinding_USCOREIqvrOutServiceProxy, the server skeleton
// BasicHttpBinding_USCOREIqvrOutServiceService, the eight message classes and their serializers.
//
// The namespace URIs below are placeholders that only give the generator its prefixes: every
// context installs the table made from the settings (qvr_runtime.h), and the default SOAPAction
// of each operation is looked up from the service namespace of that table when the call is made
// (the generated literals are rewritten by fix_generated.cmake).

//gsoap ns3 schema namespace: http://schemas.microsoft.com/2003/10/Serialization/
//gsoap ns4 schema namespace: urn:qvr-placeholder:tooling
//gsoap ns1 schema namespace: urn:qvr-placeholder:service/
//gsoap ns1 schema elementForm: qualified
//gsoap ns1 schema attributeForm: unqualified

// soapcpp2 only lists a prefix in the namespace table when a declaration uses it, in order of
// first use: these two typedefs (used by no message) put ns3 and ns4 before ns1.
typedef char *_ns3__string;
typedef char *_ns4__string;

// SOAP header: one text member written as <ns1:header>.
struct SOAP_ENV__Header
{
    char *ns1__header;
};

// ---- request elements -------------------------------------------------------------------------
class _ns1__QueryData_USCORERes
{
public:
    char *xtlb 0;
    char *jkxlh 0;
    char *jkid 0;
    char *QueryDoc 0;
    struct soap *soap;
};

class _ns1__WriteData_USCORERes
{
public:
    char *xtlb 0;
    char *jkxlh 0;
    char *jkid 0;
    char *WriteDoc 0;
    struct soap *soap;
};

class _ns1__QueryData
{
public:
    char *xtlb 0;
    char *jkxlh 0;
    char *jkid 0;
    char *QueryDoc 0;
    struct soap *soap;
};

class _ns1__WriteData
{
public:
    char *xtlb 0;
    char *jkxlh 0;
    char *jkid 0;
    char *WriteDoc 0;
    struct soap *soap;
};

// ---- response elements ------------------------------------------------------------------------
// In C++ the two "_Res" result members are QueryData_ResResult and WriteData_ResResult: the build
// renames them after generation (fix_generated.cmake), since here "_USCORE" is what makes the
// generator name their elements with "_".
class _ns1__QueryData_USCOREResResponse
{
public:
    char *QueryData_USCOREResResult 0;
    struct soap *soap;
};

class _ns1__WriteData_USCOREResResponse
{
public:
    char *WriteData_USCOREResResult 0;
    struct soap *soap;
};

class _ns1__QueryDataResponse
{
public:
    char *QueryDataResult 0;
    struct soap *soap;
};

class _ns1__WriteDataResponse
{
public:
    char *WriteDataResult 0;
    struct soap *soap;
};

// ---- service ----------------------------------------------------------------------------------
//gsoap ns1 service name: BasicHttpBinding_USCOREIqvrOutService
//gsoap ns1 service type: IqvrOutService
//gsoap ns1 service port: http://localhost:8084/qvrOutService/qvrOutService.svc?wsdl
//gsoap ns1 service namespace: urn:qvr-placeholder:service/
//gsoap ns1 service transport: http://schemas.xmlsoap.org/soap/http

// The response is a pointer so that a caller may pass none (send only, no reply read).

//gsoap ns1 service method-protocol: QueryData_USCORERes SOAP
//gsoap ns1 service method-style:    QueryData_USCORERes document
//gsoap ns1 service method-encoding: QueryData_USCORERes literal
//gsoap ns1 service method-action:   QueryData_USCORERes urn:qvr-placeholder:service/IqvrOutService/QueryData_Res
int __ns1__QueryData_USCORERes(_ns1__QueryData_USCORERes *ns1__QueryData_USCORERes,
    _ns1__QueryData_USCOREResResponse *ns1__QueryData_USCOREResResponse);

//gsoap ns1 service method-protocol: WriteData_USCORERes SOAP
//gsoap ns1 service method-style:    WriteData_USCORERes document
//gsoap ns1 service method-encoding: WriteData_USCORERes literal
//gsoap ns1 service method-action:   WriteData_USCORERes urn:qvr-placeholder:service/IqvrOutService/WriteData_Res
int __ns1__WriteData_USCORERes(_ns1__WriteData_USCORERes *ns1__WriteData_USCORERes,
    _ns1__WriteData_USCOREResResponse *ns1__WriteData_USCOREResResponse);

//gsoap ns1 service method-protocol: QueryData SOAP
//gsoap ns1 service method-style:    QueryData document
//gsoap ns1 service method-encoding: QueryData literal
//gsoap ns1 service method-action:   QueryData urn:qvr-placeholder:service/IqvrOutService/QueryData
int __ns1__QueryData(_ns1__QueryData *ns1__QueryData, _ns1__QueryDataResponse *ns1__QueryDataResponse);

//gsoap ns1 service method-protocol: WriteData SOAP
//gsoap ns1 service method-style:    WriteData document
//gsoap ns1 service method-encoding: WriteData literal
//gsoap ns1 service method-action:   WriteData urn:qvr-placeholder:service/IqvrOutService/WriteData
int __ns1__WriteData(_ns1__WriteData *ns1__WriteData, _ns1__WriteDataResponse *ns1__WriteDataResponse);
