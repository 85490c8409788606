// Loads a design from a .klp file, runs the whole calculation and prints the result
// store as JSON on standard output.
//
//   dump_results <design.klp>
//
// Exit status: 0 when the file was read (whatever the calculation answered), 1 on
// wrong use, 2 when the file cannot be read.
#include "calc/stability/calc_main.h"
#include "tests/result_store/result_json.h"
#include "model/input_file.h"
#include "model/input_groups.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: dump_results <design.klp>\n";
        return 1;
    }
    kelpo::ResetInputData();
    long err = 0;
    if (!kelpo::LoadInputFile(argv[1], err)) {
        std::cerr << "cannot read " << argv[1] << " (error " << err << ")\n";
        return 2;
    }
    kelpo::CalcFailure failure;
    const bool answer = kelpo::CalcMain(&failure);
    std::cout << kelpo::ResultStoreJson(answer, failure);
    return 0;
}
