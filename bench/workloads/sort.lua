local function sort(a, low, high)
  local i, j, pivot = low, high, a[math.floor((low + high) / 2)]
  while i <= j do
    while a[i] < pivot do i = i + 1 end
    while a[j] > pivot do j = j - 1 end
    if i <= j then
      a[i], a[j] = a[j], a[i]
      i = i + 1
      j = j - 1
    end
  end
  if low < j then sort(a, low, j) end
  if i < high then sort(a, i, high) end
end
local a, n, seed, sum = {}, arg[1] * 6000, 0, 0
for i = 1, n do
  seed = (seed * 1021 + 24631) % 1048576
  a[i] = seed
end
sort(a, 1, n)
for i = 1, n do sum = (sum * 31 + a[i]) % 1000003 end
print(sum)
