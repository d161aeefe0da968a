// What assistive technology sees of the program: panels as push buttons named by their caption,
// clickable labels and pictures as items with a press action, plain labels as text, and the drawn
// controls as children of their screen or group box. Nothing here changes what is drawn.
#pragma once

namespace velorna {

void installAccessibility();

} // namespace velorna
