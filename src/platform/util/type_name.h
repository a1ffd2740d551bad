#pragma once

#include <string>
#include <typeinfo>

// A type's full name for log lines, such as "PopMode.GameManager".
std::string TypeName(const std::type_info& type);
