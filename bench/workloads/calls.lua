local function fib(n)
  if n < 2 then return n else return fib(n - 1) + fib(n - 2) end
end
local sum = 0
for _ = 1, arg[1] * 1 do sum = sum + fib(24) end
print(sum)
