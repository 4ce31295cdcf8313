/*
 * Draws the chosen part of a texture over the widget's area, as far as it is filled.
 */
#include "engine/widgets/TextureWidget.h"

namespace engine {

Widget::Look TextureWidget::Fill(WidgetGeometry& geometry) {
    AddFilled(geometry, Area(), uvRect_);
    return {material_, texture_};
}

}  // namespace engine
