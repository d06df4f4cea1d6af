#pragma once
// The demo's quillet.dat: the schema and the scenario rows of SRC/script.sql.

#include <filesystem>

void BuildDatabase(const std::filesystem::path& src, const std::filesystem::path& out);
