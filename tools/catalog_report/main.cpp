// SPDX-License-Identifier: MIT
// Prints the catalogs' per-rank report (monsters at their stage levels, what
// each rank yields and the gear it makes) and checks the cross-catalog
// invariants; exits with 1 when one fails. With --pictures it prints the
// picture-number table of the equipment and material sheets instead.
#include <cstdio>
#include <cstring>

#include "equipment/CatalogCheckUtil.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--pictures") == 0) {
        for (const std::string& line : CatalogCheckUtil::CreatePictureTable()) std::printf("%s\n", line.c_str());
        return 0;
    }
    const bool quiet = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    const CatalogCheckUtil::Result result = CatalogCheckUtil::CheckInvariants(!quiet);
    for (const std::string& line : result.mLines) std::printf("%s\n", line.c_str());
    std::printf("\n%zu invariant failure(s)\n", result.mFailures.size());
    for (const std::string& failure : result.mFailures) std::printf("FAIL %s\n", failure.c_str());
    return result.IsOk() ? 0 : 1;
}
