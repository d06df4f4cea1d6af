#pragma once

/// The SQL that creates an empty quillet.dat: every table, the lookup rows and the save slots.
const char* SchemaSql();
