#pragma once
// The coroutine types the routines are made of, from whichever header the standard library has:
// <coroutine>, or <experimental/coroutine> in older libraries whose compiler already supports
// coroutines (the browser build's).

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
