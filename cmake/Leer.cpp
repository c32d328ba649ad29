// A shared object needs a source of its own; the layer it stands for is linked in whole.
