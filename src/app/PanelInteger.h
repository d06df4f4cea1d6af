#pragma once
// The run panel's number boxes, read as the old controls did: anything but an integer is an error.

#include <cstdint>
#include <string>

int32_t PanelInteger(const std::string& text);
