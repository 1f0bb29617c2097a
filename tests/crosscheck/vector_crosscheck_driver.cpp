// Runs the vector statistics and transforms on the vectors of an input file
// and prints every result with all its digits, for the numpy cross-check.
//
// Input, one item a line: "x" and "y" followed by the values of the two
// vectors (equal dimensions), "thresholds" followed by the thresholds text,
// "step" followed by the first value and the step. Output: one line per
// result, a key and its values.
#include "core/frame/session.h"
#include "core/report/report_window.h"
#include "driver_server.h"
#include "objects/vector_coordinates.h"
#include "objects/vector_object.h"
#include "objects/vector_partitions.h"
#include "objects/vector_scalars.h"
#include "objects/vector_statistics.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace vanzo;

namespace {

std::string Exact(double x) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc{} ? std::string(buf, end) : "?";
}

void Print(const std::string& key, const vec& v) {
    std::cout << key;
    for (vint i = 1; i <= v.dimen; ++i)
        std::cout << ' ' << Exact(v.p[i]);
    std::cout << '\n';
}

vec* Make(Session& s, const std::vector<double>& values) {
    NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        s.CurrentVector->p[i + 1] = values[i];
    return s.CurrentVector;
}

// The vector made just before v (the commands make their two results in a row).
vec* Before(const Session& s, const vec* v) {
    for (vec* u = s.VectorList; u != nullptr; u = u->nasl)
        if (u->nasl == v)
            return u;
    return nullptr;
}

// The value of a scalar command on v.
double Scalar(Session& s, vec* v, void (*command)(Session&)) {
    s.CurrentVector = v;
    command(s);
    return s.CurrentVector->p[1];
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vector_crosscheck_driver INPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<double> xs;
    std::vector<double> ys;
    std::string thresholds;
    double first = 0;
    double step = 1;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "x" || key == "y") {
            std::vector<double>& to = key == "x" ? xs : ys;
            std::string w;
            while (words >> w) {
                double d = 0;
                std::from_chars(w.data(), w.data() + w.size(), d);
                to.push_back(d);
            }
        } else if (key == "thresholds") {
            std::getline(words, thresholds);
        } else if (key == "step") {
            words >> first >> step;
        }
    }
    if (xs.size() != ys.size() || xs.empty()) {
        std::cerr << "x and y of equal, non-zero length needed\n";
        return 2;
    }

    Session s;
    vec* x = Make(s, xs);
    vec* y = Make(s, ys);
    std::cout << "median " << Exact(Scalar(s, x, MedianScalar)) << '\n';
    std::cout << "stdev " << Exact(Scalar(s, x, StdDevScalar)) << '\n';
    std::cout << "mean " << Exact(Scalar(s, x, MeanScalar)) << '\n';

    PearsonCorrelation(s, *x, *y);
    std::cout << "pearson " << Exact(s.ReportedConstant) << '\n';

    // The regression's result line is read from the Report.
    TForm4 report{s};
    s.Report = &report;
    if (LinearRegression(s, *x, *y)) {
        Print("estimates", *Before(s, s.CurrentVector));
        Print("errors", *s.CurrentVector);
    }
    std::string regressionLine = "none";
    for (const std::string& text : report.Lines())
        if (text.rfind("Linear Regression", 0) == 0)
            regressionLine = text;
    s.Report = nullptr;
    std::cout << "regression " << regressionLine << '\n';

    for (bool normalized : {false, true}) {
        const std::string n = normalized ? "n" : "";
        CartesianToPolar(s, *x, *y, normalized);
        Print("radius" + n, *Before(s, s.CurrentVector));
        Print("angle" + n, *s.CurrentVector);
        PolarToCartesian(s, *x, *y, normalized);
        Print("cartx" + n, *Before(s, s.CurrentVector));
        Print("carty" + n, *s.CurrentVector);
    }

    clu1 p;
    p.dimen = x->dimen;
    p.p.assign(static_cast<std::size_t>(p.dimen) + 1, 0);
    PartitionFromVectorThresholds(s, *x, p, p.dimen, thresholds);
    std::cout << "thresholds";
    for (vint i = 1; i <= p.dimen; ++i)
        std::cout << ' ' << p.p[i];
    std::cout << '\n';
    if (PartitionFromVectorStep(s, *x, p, p.dimen, first, step)) {
        std::cout << "step";
        for (vint i = 1; i <= p.dimen; ++i)
            std::cout << ' ' << p.p[i];
        std::cout << '\n';
    }
    return 0;
}
