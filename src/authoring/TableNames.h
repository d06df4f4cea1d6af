#pragma once
// The list of script tables a writer may pick: the ordinary tables of a database file in their
// stored order, without the program's own tables.

#include <string>
#include <vector>

class TDatabase;

/// Opens `path` read-only and lists its ordinary tables (no internal, virtual or shadow ones),
/// leaving out command, effect, dummy and SaveLoad in any letter case. Throws EDatabaseError
/// when the file is missing or is not a database.
std::vector<std::string> ListScriptTables(const std::string& path);

/// The same list for the database attached as `schema` ("main": the connection's own file) on
/// an open connection, which must not open its file a second time.
std::vector<std::string> ListScriptTables(TDatabase& db, const std::string& schema);
