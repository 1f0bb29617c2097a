#include "mainwindow/vector_menu_handlers.h"

#include "analysis/vector_info.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "objects/vector_object.h"
#include "objects/vector_scalars.h"
#include "objects/vector_transforms.h"
#include "partitionops/vector_to_partition.h"

#include <algorithm>
#include <cstdint>

namespace vanzo {

namespace {

bool HasVector(VectorMenuContext& c) {
    return Precondition(c.s, c.s.CurrentVector != nullptr);
}

void ShowVector(VectorMenuContext& c) {
    ShowNewObject(c.Vector, c.s.CurrentVector->vsebina);
}

} // namespace

void CreateNullVector1Click(VectorMenuContext& c) {
    Session& s = c.s;
    const vint proposed = s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen
                                                      : static_cast<vint>(c.CreateNullVector1.Tag);
    const std::string top = IntToString(Infinity - 2);
    std::vector<InputField> fields = {
        {"Dimension", IntToString(proposed),
         WholeNumberField(1, Infinity - 2, "Input Dimension of Partition [1.." + top + "].")},
        {"Constant", RealToString(StoredReal(c.CreateNullVector1), 0, 6),
         RealField("Input Constant.")},
    };
    if (!AskFieldsUntilValid(s, "Create Constant Vector", fields))
        return;
    const vint n = static_cast<vint>(StringToInt64(fields[0].text));
    const double x = StringToDouble(fields[1].text);
    if (CreateConstantVector(s, n, x))
        ShowVector(c);
    KeepReal(s, c.CreateNullVector1, x, 6, 0.000001);
    // Tags are 32 bits; a VanzoTox dimension beyond them is proposed as the largest Tag.
    c.CreateNullVector1.Tag = static_cast<int>(std::min<std::int64_t>(n, INT32_MAX));
}

void Selectithvalue1Click(VectorMenuContext& c) {
    if (!HasVector(c))
        return;
    const vint n = c.s.CurrentVector->dimen;
    vint i = c.Selectithvalue1.Tag;
    if (!InputIntegerInRange(c.s, "Select Cell", "Cell Number [1.." + IntToString(n) + "]", i, 1,
                             n))
        return;
    if (IthValueScalar(c.s, i))
        ShowVector(c);
    c.Selectithvalue1.Tag = static_cast<int>(i);
}

void SelectedThresholds2Click(VectorMenuContext& c) {
    // An interactive command always asks, whatever a replay left.
    c.s.LineBuffer.clear();
    if (!HasVector(c))
        return;
    if (AskVectorToPartitionByThresholds(c.s))
        ShowNewObject(c.Clustering, c.s.CurrentPartition->vsebina);
}

void FirstThresholdandStep1Click(VectorMenuContext& c) {
    if (!HasVector(c))
        return;
    double first = 0;
    double step = 1;
    if (!InputThresholdAndStep(c.s, first, step))
        return;
    if (VectorToPartitionByStep(c.s, first, step))
        ShowNewObject(c.Clustering, c.s.CurrentPartition->vsebina);
}

void Vector3Click(VectorMenuContext& c) {
    c.s.LineBuffer.clear();
    if (!Precondition(c.s, c.s.CurrentVector != nullptr && c.s.CurrentVector->dimen >= 1))
        return;
    VectorInfoCommand(c.s, *c.s.CurrentVector, 0, AskHighestLowest);
}

} // namespace vanzo
