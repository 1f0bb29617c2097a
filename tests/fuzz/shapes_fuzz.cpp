// libFuzzer target: any bytes as the shapes file; every name of a SHAPE line
// (and one that is missing) is read with the file's parameters and hooks.
#include "export/shapes_file.h"
#include "fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    fuzz::Run run;
    const std::string path = fuzz::PutInput("shapes.cfg", fuzz::Bytes(data, size));
    if (path.empty())
        return 0;
    ShapeList list;
    list.options.shapesFileName = path;
    list.options.overwriteShapes = false;
    BuildDefaultShape(list);
    for (const char* name : {"BOX", "box", "ellipse", "triangle", "man", "woman", "house", "cross",
                             "empty", "x", "circdef"}) {
        std::string n = name;
        if (FindShapeByName(list, n) == nullptr)
            LoadShapeFromShapesFile(list, n);
        if (FindShapeByName(list, n) == nullptr)
            __builtin_trap(); // the name left behind is always in the list
    }
    return 0;
}
