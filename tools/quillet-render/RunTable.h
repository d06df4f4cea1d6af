#pragma once
// The table quillet-render runs instead of Script (--table), checked before the run starts so
// that a table the run cannot use is named in English rather than failing in the first pass.

#include <string>

class TDatabase;

/// Why `table` cannot be a run table of `db`, as the rest of a line after "--table: "; empty
/// when it can. The name is a plain identifier already.
std::string RunTableFault(TDatabase& db, const std::string& table);
