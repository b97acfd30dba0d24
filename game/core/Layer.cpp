// Placeholder so the layer library has a source.
