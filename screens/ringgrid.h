// What the two ring grid pages share: three rows of rings above the description box, and the
// three buttons.
#pragma once

#include "cataloguepage.h"

#include <vector>

namespace velorna::ringgrid {

enum class Page { First, Last };

// The page's layout table. The last page has no Image20: its wide Image24 spans the last two
// places of the bottom row, and its forward button reads "Конец".
std::vector<catalogue::Control> layout(Page page);

} // namespace velorna::ringgrid
