// The option sets the picture writers and the GraphML writer take, made from
// the export defaults: colour texts as they are, numbers as their values
// (0 where a text is no number).
#pragma once

#include "core/files/foreign_format_settings.h"
#include "export/export_defaults.h"
#include "export/line_draw_attr.h"
#include "export/vertex_shape.h"

namespace vanzo {

ShapeOptions ExportShapeOptions(const ExportDefaults& d);
LineStyleOptions ExportLineOptions(const ExportDefaults& d);
// The defaults of the GraphML keys: the values' texts.
void ExportGraphMLDefaults(const ExportDefaults& d, GraphMLKeyDefaults& g);

} // namespace vanzo
