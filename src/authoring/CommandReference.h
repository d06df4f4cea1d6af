#pragma once
// docs/commands.md, the writer's command reference, made from the command table.

#include <string>

/// The whole reference as Markdown: the idioms, the columns every row has, then one section per
/// command with a table of the columns it reads, Japanese beside English.
std::string CommandReferenceMarkdown();
