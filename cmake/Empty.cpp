// Gives a target that holds only headers something to compile.
