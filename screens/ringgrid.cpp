#include "ringgrid.h"

namespace velorna::ringgrid {

using namespace catalogue;

std::vector<Control> layout(Page page)
{
    const bool last = page == Page::Last;
    // In creation order; the numbers do not follow the grid of three rows of eight (tops 2, 80,
    // 160). The pictures at left 456 reach past the client area and are cut at its edge.
    std::vector<Control> rows = {
        picture("Image1", {2, 2, 57, 73}),
        picture("Image2", {72, 80, 57, 73}),
        picture("Image3", {264, 160, 57, 73}),
        picture("Image4", {200, 2, 57, 73}),
        picture("Image5", {264, 2, 57, 73}),
        picture("Image6", {200, 160, 57, 73}),
        picture("Image7", {392, 2, 57, 73}),
        picture("Image8", {456, 2, 57, 73}),
        picture("Image9", {2, 80, 57, 73}),
        picture("Image10", {64, 2, 65, 73}),
        picture("Image11", {136, 80, 57, 73}),
        picture("Image12", {200, 80, 57, 73}),
        picture("Image13", {264, 80, 57, 73}),
        picture("Image14", {328, 80, 57, 73}),
        picture("Image15", {392, 80, 57, 73}),
        picture("Image16", {456, 80, 57, 73}),
        picture("Image17", {2, 160, 57, 73}),
        picture("Image18", {64, 160, 57, 73}),
        picture("Image19", {136, 160, 57, 73}),
    };
    if (!last)
        rows.push_back(picture("Image20", {456, 160, 65, 73}));
    rows.insert(rows.end(), {
        picture("Image21", {328, 2, 57, 73}),
        picture("Image22", {136, 2, 57, 73}),
        picture("Image23", {328, 160, 57, 73}),
        last ? picture("Image24", {408, 160, 89, 73}) : picture("Image24", {392, 160, 57, 73}),
        groupBox({8, 248, 497, 97}),
        // Never written, and covered by the description box.
        emptyLabel("Label1", {8, 16}),
        emptyLabel("Label2", {8, 40}),
        descriptionBox({8, 16, 481, 73}),
        pushPanel("Panel1", {8, 360, 153, 25}, "<-- Вернуться", BlackButtonFont),
        pushPanel("Panel2", {184, 360, 153, 25}, last ? "Конец" : "Дальше -->", BlackButtonFont),
        pushPanel("Panel3", {352, 360, 153, 25}, "Скрыть", GreyButtonFont),
    });
    return rows;
}

} // namespace velorna::ringgrid
