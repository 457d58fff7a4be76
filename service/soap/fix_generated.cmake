# Post-processing of the soapcpp2 output, run by the build after every generation.
#   cmake -DGEN_DIR=<dir> -DPROXY=<proxy class> -P fix_generated.cmake
#
# 1. Every char* element is written through soap_out_string; its body is replaced by a call to
#    qvr_out_string_lf, which writes a line feed inside element content as "&#xA;".
# 2. The default SOAPAction literals of the proxy are replaced by qvr_default_action, which builds
#    the action from the service namespace of the context's namespace table at call time.
# 3. The result members of the two "_Res" responses get their plain C++ names QueryData_ResResult
#    and WriteData_ResResult. The definition must spell them with _USCORE so that their elements
#    are named with "_" (a bare "_" would be written as "-"); the element names in the
#    serializers are string literals and stay as they are.
# 4. The proxy's initialise operation ends by calling qvr_prepare_proxy, which installs the
#    namespace table of the settings, UTF-8 texts, no keep-alive, MSG_NOSIGNAL and the call
#    limits; construction and reset() both run it. reset() keeps the endpoint the proxy was given
#    (the generated one would drop it and fall back to the placeholder endpoint).
# Each rewrite must find its text the expected number of times, so a changed generator fails the
# build instead of silently producing another wire format.

function(rewrite_once file from to expected)
  file(READ "${file}" text)
  string(FIND "${text}" "${from}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "fix_generated: text not found in ${file}: ${from}")
  endif()
  string(REPLACE "${from}" "" stripped "${text}")
  string(LENGTH "${text}" len_all)
  string(LENGTH "${stripped}" len_stripped)
  string(LENGTH "${from}" len_from)
  math(EXPR count "(${len_all} - ${len_stripped}) / ${len_from}")
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "fix_generated: expected ${expected} occurrence(s) in ${file}, found ${count}: ${from}")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE "${file}" "${text}")
endfunction()

rewrite_once("${GEN_DIR}/soapC.cpp"
  "return soap_outstring(soap, tag, id, a, type, SOAP_TYPE_string);"
  "{ extern int qvr_out_string_lf(struct soap *, const char *, int, char *const *, const char *); return qvr_out_string_lf(soap, tag, id, a, type); }"
  1)

set(proxy_cpp "${GEN_DIR}/soap${PROXY}.cpp")
foreach(op QueryData_Res WriteData_Res QueryData WriteData)
  rewrite_once("${proxy_cpp}"
    "soap_action = \"urn:qvr-placeholder:service/IqvrOutService/${op}\";"
    "{ extern const char *qvr_default_action(struct soap *, const char *); soap_action = qvr_default_action(soap, \"IqvrOutService/${op}\"); }"
    1)
endforeach()

foreach(op QueryData WriteData)
  foreach(pair "soapStub.h;2" "soapH.h;3" "soapC.cpp;8")
    list(GET pair 0 name)
    list(GET pair 1 count)
    rewrite_once("${GEN_DIR}/${name}" "${op}_USCOREResResult" "${op}_ResResult" ${count})
  endforeach()
endforeach()

rewrite_once("${proxy_cpp}"
  "\tsoap_set_namespaces(this, namespaces);\n}"
  "\tsoap_set_namespaces(this, namespaces);\n\t{ extern void qvr_prepare_proxy(struct soap *); qvr_prepare_proxy(this); }\n}"
  1)
rewrite_once("${proxy_cpp}"
  "\tsoap_done(this);\n\tsoap_initialize(this);\n\t${PROXY}_init(SOAP_IO_DEFAULT, SOAP_IO_DEFAULT);\n}"
  "\tconst char *kept_endpoint = soap_endpoint;\n\tsoap_done(this);\n\tsoap_initialize(this);\n\t${PROXY}_init(SOAP_IO_DEFAULT, SOAP_IO_DEFAULT);\n\tsoap_endpoint = kept_endpoint;\n}"
  1)
