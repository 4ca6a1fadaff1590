// The object that carries the test programs' precompiled header (GoogleTest and GoogleMock): a
// library needs one source of its own to build it from.
