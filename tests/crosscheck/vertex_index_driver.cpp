// A headless tool over the real clustering coefficients, hubs and
// authorities, structural holes and triadic census, for the cross-checks:
//   vertex_index_driver IN clustering   CC1 of every vertex (null: missing),
//                                       Watts-Strogatz coefficient, transitivity
//   vertex_index_driver IN hits D       hub and authority weights to D decimals
//   vertex_index_driver IN constraint   aggregate constraint of every vertex
//   vertex_index_driver IN triads       the 16 counts of the triadic census
// Prints JSON; exit status 1 when IN cannot be read, 2 on misuse.
#include "analysis/clustering_coefficients.h"
#include "analysis/hubs_authorities.h"
#include "analysis/structural_holes.h"
#include "analysis/triadic_census.h"
#include "core/frame/session.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

using namespace vanzo;

namespace {

std::string List(const std::vector<double>& a, std::size_t from, std::size_t to) {
    std::ostringstream out;
    out.precision(17);
    out << "[";
    for (std::size_t k = from; k < to; ++k) {
        out << (k > from ? ", " : "");
        if (a[k] == static_cast<double>(MissingValue))
            out << "null";
        else
            out << a[k];
    }
    out << "]";
    return out.str();
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vertex_index_driver IN OP [DECIMALS]\n";
        return 2;
    }
    Session s;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[1], kind, n1, NetworkFileSettings{}))
        return 1;
    const std::size_t n = static_cast<std::size_t>(s.CurrentNetwork->dimen);
    const std::string op = argv[2];
    std::cout.precision(17);
    if (op == "clustering") {
        if (!ClusteringCoefficientsCommand(s, false))
            return 1;
        const vec& cc = *s.VectorList;
        std::cout << "{\"cc\": " << List(cc.p, 1, n + 1) << ", \"ws\": " << s.ReportedConstants[0]
                  << ", \"transitivity\": " << s.ReportedConstants[1] << "}\n";
    } else if (op == "hits" && argc > 3) {
        const HubAuthorityWeights w =
            HubAndAuthorityWeights(*s.CurrentNetwork, std::atoi(argv[3]), false);
        std::cout << "{\"hub\": " << List(w.hub, 1, n + 1)
                  << ", \"authority\": " << List(w.authority, 1, n + 1)
                  << ", \"converged\": " << (w.converged ? "true" : "false") << "}\n";
    } else if (op == "constraint") {
        StructuralHolesCommand(s);
        std::cout << List(s.CurrentVector->p, 1, n + 1) << "\n";
    } else if (op == "triads") {
        const TriadCensus c = CountTriads(*s.CurrentNetwork);
        std::cout << "[";
        for (std::size_t t = 0; t < 16; ++t)
            std::cout << (t > 0 ? ", " : "") << c[t];
        std::cout << "]\n";
    } else {
        std::cerr << "unknown operation " << op << "\n";
        return 2;
    }
    return 0;
}
