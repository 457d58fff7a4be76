# Writes a C++ source that holds the world SQL files as texts.
#   cmake -DSCHEMA=<schema.sql> -DDEMO=<demo.sql> -DOUT=<file.cpp> -P embed_world_sql.cmake
file(READ "${SCHEMA}" schema)
file(READ "${DEMO}" demo)
foreach(text schema demo)
  string(FIND "${${text}}" ")worldsql\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "embed_world_sql: ${text} contains the delimiter )worldsql\"")
  endif()
endforeach()
file(WRITE "${OUT}.tmp"
"// Generated from fakeservice/worlds at build time; do not edit.
#include \"fakeservice/world_sql.h\"

namespace fake {

const char *worldSchemaSql()
{
    return R\"worldsql(${schema})worldsql\";
}

const char *demoWorldSql()
{
    return R\"worldsql(${demo})worldsql\";
}

} // namespace fake
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
