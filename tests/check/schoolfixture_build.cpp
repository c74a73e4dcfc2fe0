// The school fixture of the construction tests, built into this test program
// too until it moves to tests/common.
#include "construct/schoolfixture.cpp"
