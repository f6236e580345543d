// replaced by the runtime
namespace { [[maybe_unused]] int unused; }
