// SPDX-License-Identifier: MIT
// The table tool's main under another name, for table_batch.cpp.
#define main morvane_table_main
#include "../../cli/main.cpp"
