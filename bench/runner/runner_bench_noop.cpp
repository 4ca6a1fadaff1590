// The trivial console program the benchmark runs: it ends at once.
int wmain() { return 0; }
