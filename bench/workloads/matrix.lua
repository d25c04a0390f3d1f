local size = 64
local a, b, c, total = {}, {}, {}, 0.0
for i = 1, size do
  a[i], b[i], c[i] = {}, {}, {}
  for j = 1, size do
    a[i][j] = (i + j) % 7 + 0.0
    b[i][j] = (i * j) % 5 + 0.0
  end
end
for pass = 1, arg[1] * 1 do
  for i = 1, size do
    for j = 1, size do
      local sum = 0.0
      for k = 1, size do sum = sum + a[i][k] * b[k][j] end
      c[i][j] = sum
    end
  end
  total = total + c[pass % size + 1][3]
end
print(string.format("%d", total))
