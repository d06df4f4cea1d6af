#pragma once
// Moving a query to another database file: the file is attached to the one connection under a
// name of its own and the query reads its tables there, so the sequencer's batched read marks
// and every other query stay as they are.

#include <functional>
#include <string>

class TDatabase;
class TQuery;

/// The names under which the main and the sub query's chosen files are attached.
inline constexpr const char* kMainFileSchema = "mainmdb";
inline constexpr const char* kSubFileSchema = "submdb";

/// Closes `query`, attaches `path` as `schema` (replacing what was attached there) and calls
/// `reopen`. A missing file or one that is not a database throws EDatabaseError; the query then
/// stays closed and reads its own connection's file again when next opened.
void ConnectQueryToFile(TDatabase& db, TQuery& query, const std::string& schema,
                        const std::string& path, const std::function<void()>& reopen);
