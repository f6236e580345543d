#pragma once
// Long work in the engines (the scrambler) hands pending window events over now and then. The
// window runtime installs the handler that does it under its rules; without one (tools, engine
// tests) they are handed over plainly.
namespace kestrova {

using YieldHandler = void (*)();
void setYieldHandler(YieldHandler handler);
void yieldToEvents();

} // namespace kestrova
