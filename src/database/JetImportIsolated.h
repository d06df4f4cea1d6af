#pragma once
// Runs the Jet reading in a child process: libmdb trusts the file it reads, and a damaged file can
// crash it or send it round in circles. The child tells its progress through a pipe; silence
// for too long, or a child that dies, is an error that says the file is damaged.

#include <functional>
#include <vector>

#include "database/JetImportWriter.h"

/// Called now and then while a file is read, to show that reading goes on.
using TJetProgress = std::function<void()>;
using TJetWork = std::function<std::vector<TJetTableCount>(const TJetProgress&)>;

/// Runs work in a child process and returns what it returned there. Throws EJetImportError with
/// the child's message, or when the child dies or makes no progress for quietMs.
std::vector<TJetTableCount> RunIsolated(const TJetWork& work, int quietMs = 5000);
