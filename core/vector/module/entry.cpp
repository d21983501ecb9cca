// The entry point of sylva-vector.so, looked up by name when the module is loaded.
#include "core/vector/gdalvectormodule.h"

extern "C" const sylva::VectorModule* sylva_vector_module() {
    return &sylva::gdalVectorModule();
}
