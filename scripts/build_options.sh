# The configuration of the normal build folder, build/, sourced by run-kelpo.sh and
# test.sh: whichever of them runs first, the other goes on in the same folder and
# rebuilds nothing. Optimised without debug information, warnings as errors.
KELPO_BUILD_OPTIONS=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
  -DKELPO_WERROR=ON)
