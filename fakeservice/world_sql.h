#pragma once
// The world SQL texts built into the fake service from worlds/ (generated at build time).

namespace fake {

// worlds/schema.sql: the tables every world has.
const char *worldSchemaSql();
// worlds/demo.sql: the demo world's rows.
const char *demoWorldSql();

} // namespace fake
