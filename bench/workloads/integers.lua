local n, sum = arg[1] * 300000, 0
for i = 1, n do
  if i % 3 == 0 then
    sum = sum + i % 7
  elseif i % 5 == 0 then
    sum = sum - 1
  end
end
print(sum)
