// ornisflex: the label designer.
#include "ui/Application.h"

int main(int argc, char** argv) { return ornis::RunApplication(argc, argv); }
