#pragma once
// Heap allocations of this program so far: the benchmarks report them per operation.
long long AllocationCount();
